-- A financial-lines product of the major-accounts segment: each location of its worksheet is an
-- entity of the insured, and brings its Crime section with Employee Dishonesty cover.
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_type_cd, term_days_off, effective_dt, expiry_dt, product_fg, effective_tm, market_segment_cd)
VALUES ('CHN001', 'FIN01', '05', 'FINANCIAL', 'FRMFINLOCN', 'Commercial Crime', 'FIN', 1,
        '2024-01-01T00:00:00.000', NULL, 'Y', '12:00AM', 'MA');
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'FIN01', '01', '2024-01-01T00:00:00.000', 'TPCASLTY', 'Crime', '', 'N', 'M', 'A', '10000', '01');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'FIN01', '01', 1, '2024-01-01T00:00:00.000', 'Employee Dishonesty', '', 'N', 1, 2000000, 'M', 'A',
        '10000', '01');
INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt, coverage_nm, form_cd,
                       mandatory_form_fg, sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd,
                       default_deduct_val, deduct_kind_cd, rate_modify_allowed,
                       base_rate_pct, min_premium_amt, base_rate_limit_amt, declined_fg)
VALUES ('CHN001', 'FIN01', '01', 1, 1, '2024-01-01T00:00:00.000', 'Fidelity', '', 'N', 1, 2000000, 'M',
        'A', '10000', '01', 'R', 0.2, 200, 5000000, 'N');
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'FIN01', 'P', 0, 'S', 1, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000');
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'FIN01', 'S', 1, 'R', 1, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000');
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'FIN01', 'R', 1, 'C', 1, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000');
INSERT INTO tgrpprod (ref_group_cd, group_id, product_cd) VALUES ('CHN001', 'DEMO', 'FIN01');

-- A new-business WIP of that product with no entity yet: Great Wall Logistics.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000090', '1', 'CHN001', NULL, 0, '000000', 0, 'FIN01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2024-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000090', '1', 0, 0, '000000', 'NS', 'FIN01');
