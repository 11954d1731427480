-- A crime and fidelity product beside the financial-lines crime product: one Crime and Fidelity
-- section with the crime screen, two risks. Its demo WIP is a Chengdu jewellery wholesaler whose
-- crime section is classified, rated and has its premises values; its one location has both risks
-- for the engineering survey's liability amounts.
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_type_cd, term_days_off, effective_dt, expiry_dt, product_fg, effective_tm, market_segment_cd)
VALUES ('CHN001', 'SPC04', '02', 'FINANCIAL', 'FRMLOCNGER', 'Crime and Fidelity', 'FIN', 1,
        '2024-01-01T00:00:00.000', NULL, 'Y', '12:00AM', 'MA');
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'SPC04', '01', '2000-01-01T00:00:00.000', 'TFLCRIME', 'Crime and Fidelity', 'FRMCRIME', 'N',
        'M', 'A', '0', '01');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'SPC04', '01', 1, '2000-01-01T00:00:00.000', 'Employee Dishonesty', '', 'N', 1, 2000000, 'M', 'A',
        '0', '01');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'SPC04', '01', 2, '2000-01-01T00:00:00.000', 'Money and Securities', '', 'N', 2, 500000, 'O', 'A',
        '0', '01');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000280', '1', 'CHN001', NULL, 0, '000000', 0, 'SPC04', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000280', '1', 0, 0, '000000', 'NS', 'SPC04');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000280', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000280', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Chengdu showroom', 2500000, NULL, NULL, NULL),
       ('W900000280', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Crime and Fidelity', 2500000, NULL, NULL, NULL),
       ('W900000280', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Employee Dishonesty', 2000000, NULL, NULL, NULL),
       ('W900000280', '1', 1, 1, 2, 0, 1, 2, 0, 'R', 'Money and Securities', 500000, NULL, NULL, NULL);
INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, certificate_no, renewal_cert_no, endorsement_no, loc_nm,
                      addr_line_1, city_nm, country_nm, country_cd, app_mode_cd, policy_iss_off_cd, ref_group_cd,
                      key_loc_fg, industry_cd)
VALUES ('W900000280', '1', 1, 1, 0, '000000', 0, 'Chengdu showroom', '18 Chunxi Road', 'Chengdu', 'China', 'CN', 'NS',
        '001', 'CHN001', 'Y', '5944');
INSERT INTO tflcrimw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                      sect_cd, sect_no, risk_cd, risk_no, cov_cd, cov_no, app_mode, ref_group_cd, class_cd,
                      rate_modifier, locn_charge_fg, employee_cnt, class_pct, locn_charge_amt, judgement_factor,
                      prem_class_cd, prem_rate, prem_stock_value, prem_rate_factor, deductible_amt)
VALUES ('W900000280', '1', '001', 0, '000000', 0, 1, 1, 1, 0, 0, 0, 0, 'NS', 'CHN001', '102', 1.15, '1', 42, 12.5,
        250, 1.05, '205', 0.35, 1800, 0.9, 5000);
