-- A stock-declaration product of the office's major accounts, from June 2026: stock in a
-- warehouse and in transit, each with fire, flood and theft cover, whose policies declare their
-- stock values and the deposit factor per risk around the rating (tprodstkdec). Its demo WIP is the
-- demo client's warehouse in Suzhou, its worksheet stored and not rated yet; its premium is audited
-- semi-annually, so its deposit factors are the underwriter's to set.
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_type_cd, rate_basis_fg, coinsurance_fg, min_premium_amt, policy_form_cd, term_days_off,
                      deduct_type_cd, default_deduct_val, deduct_kind_cd, pol_range_type_cd, pol_range_sub_cd,
                      blank_liab_fg, effective_dt, product_fg, effective_tm, market_segment_cd)
VALUES ('CHN001', 'PRP03', '01', 'PROPERTY', 'FRMPROPLOCN', 'Stock Declaration', 'PROP', 'Y', 'N', 500, 'PAR01', 1,
        'A', '5000', '01', 'PR', '01', 'N', '2026-06-01T00:00:00.000', 'Y', '12:00AM', 'MA');
INSERT INTO tprodstkdec (ref_group_cd, product_cd) VALUES ('CHN001', 'PRP03');
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PRP03', '01', '2000-01-01T00:00:00.000', 'TPPRPTY', 'Stock', '', 'Y', 'M', 'A', '5000', '01');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PRP03', '01', 1, '2000-01-01T00:00:00.000', 'Stock in Warehouse', '', 'Y', 1, 1000000, 'M', 'A',
        '5000', '01'),
       ('CHN001', 'PRP03', '01', 2, '2000-01-01T00:00:00.000', 'Stock in Transit', '', 'N', 2, 200000, 'O', 'A',
        '5000', '01');
INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt, coverage_nm, form_cd,
                       mandatory_form_fg, sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd,
                       default_deduct_val, deduct_kind_cd, rate_modify_allowed,
                       base_rate_pct, min_premium_amt, base_rate_limit_amt, declined_fg)
VALUES ('CHN001', 'PRP03', '01', 1, 1, '2000-01-01T00:00:00.000', 'Fire and Lightning', '', 'N', 1, 1000000, 'M', 'A',
        '5000', '01', 'A', 0.12, 100, 5000000, 'N'),
       ('CHN001', 'PRP03', '01', 1, 2, '2000-01-01T00:00:00.000', 'Flood', '', 'N', 2, 500000, 'O', 'A',
        '5000', '01', 'A', 0.05, 50, 5000000, 'N'),
       ('CHN001', 'PRP03', '01', 1, 3, '2000-01-01T00:00:00.000', 'Theft', '', 'N', 3, 500000, 'O', 'A',
        '5000', '01', 'A', 0.08, 50, 5000000, 'N'),
       ('CHN001', 'PRP03', '01', 2, 1, '2000-01-01T00:00:00.000', 'Fire and Lightning', '', 'N', 1, 200000, 'M', 'A',
        '5000', '01', 'A', 0.15, 100, 5000000, 'N'),
       ('CHN001', 'PRP03', '01', 2, 2, '2000-01-01T00:00:00.000', 'Flood', '', 'N', 2, 200000, 'O', 'A',
        '5000', '01', 'A', 0.06, 50, 5000000, 'N'),
       ('CHN001', 'PRP03', '01', 2, 3, '2000-01-01T00:00:00.000', 'Theft', '', 'N', 3, 200000, 'O', 'A',
        '5000', '01', 'A', 0.1, 50, 5000000, 'N');
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'PRP03', 'P', 0, 'S', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'PRP03', 'S', 1, 'R', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'PRP03', 'R', 1, 'C', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000');
INSERT INTO tproduqt (ref_group_cd, userid_cd, product_cd, user_permission_cd, autho_limit)
VALUES ('CHN001', 'DEMO', 'PRP03', 'Y', 50000000);

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd, audit_freq_cd)
VALUES ('001', 'W900000289', '1', 'CHN001', NULL, 0, '000000', 0, 'PRP03', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2027-02-01T00:00:00.000', '2028-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2028-02-01T00:00:00.000', '2027-01-15T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'Y', '', '12:00AM', NULL, 'P', 'Y', NULL, '2');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000289', '1', 0, 0, '000000', 'NS', 'PRP03');
INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, certificate_no, renewal_cert_no, endorsement_no, loc_nm,
                      addr_line_1, city_nm, country_nm, country_cd, app_mode_cd, policy_iss_off_cd, ref_group_cd,
                      key_loc_fg)
VALUES ('W900000289', '1', 1, 1, 0, '000000', 0, 'Suzhou warehouse', '66 Xinghu Street', 'Suzhou', 'China', 'CN', 'NS',
        '001', 'CHN001', 'Y');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt, row_status_txt)
VALUES ('W900000289', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL, NULL),
       ('W900000289', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Suzhou warehouse', 600000, NULL, NULL, NULL, NULL),
       ('W900000289', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Stock', NULL, NULL, NULL, NULL, '         Y '),
       ('W900000289', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Stock in Warehouse', NULL, NULL, NULL, NULL, '         Y '),
       ('W900000289', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire and Lightning', 300000, NULL, NULL, '5000', '         Y '),
       ('W900000289', '1', 1, 1, 1, 2, 1, 1, 2, 'C', 'Flood', 100000, NULL, NULL, NULL, '         Y '),
       ('W900000289', '1', 1, 1, 1, 3, 1, 1, 3, 'C', 'Theft', 100000, NULL, NULL, NULL, '         Y '),
       ('W900000289', '1', 1, 1, 2, 0, 1, 2, 0, 'R', 'Stock in Transit', NULL, NULL, NULL, NULL, '         Y '),
       ('W900000289', '1', 1, 1, 2, 1, 1, 2, 1, 'C', 'Fire and Lightning', 50000, NULL, NULL, NULL, '         Y '),
       ('W900000289', '1', 1, 1, 2, 2, 1, 2, 2, 'C', 'Flood', 25000, NULL, NULL, NULL, '         Y '),
       ('W900000289', '1', 1, 1, 2, 3, 1, 2, 3, 'C', 'Theft', 25000, NULL, NULL, NULL, '         Y ');
