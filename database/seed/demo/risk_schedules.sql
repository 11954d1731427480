-- A property product for major accounts whose contents risks each have their own detail screen: the schedule of a
-- risk's items, the description of a risk and the transit lines of an inland float. Its demo WIP
-- (W900000285), of Great Wall Logistics, has two scheduled items, a described risk and one
-- transit line.
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_type_cd, rate_basis_fg, coinsurance_fg, min_premium_amt, policy_form_cd, term_days_off,
                      deduct_type_cd, default_deduct_val, deduct_kind_cd, pol_range_type_cd, pol_range_sub_cd,
                      blank_liab_fg, effective_dt, expiry_dt, product_fg, effective_tm, product_alt_nm,
                      market_segment_cd)
VALUES ('CHN001', 'PRP02', '01', 'PROPERTY', 'FRMPROPLOCN', 'Contents and Inland Float', 'PROP', 'Y', 'N', 500,
        'PAR01', 1, 'A', '1000', '01', 'PR', '01', 'N', '2024-01-01T00:00:00.000', NULL, 'N', '12:00AM',
        '财产及内陆流动险', 'MA');
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PRP02', '01', '2000-01-01T00:00:00.000', 'TPPRPTY', 'Contents', '', 'N', 'M', 'A', '1000', '01');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PRP02', '01', 1, '2000-01-01T00:00:00.000', 'Scheduled Equipment', 'FRMRSKDET1', 'N', 1, 500000, 'M',
        'A', '1000', '01'),
       ('CHN001', 'PRP02', '01', 2, '2000-01-01T00:00:00.000', 'Fine Art', 'FRMRSKDET5', 'N', 2, 300000, 'O', 'A',
        '1000', '01'),
       ('CHN001', 'PRP02', '01', 3, '2000-01-01T00:00:00.000', 'Inland Float', 'FRMINFLT', 'N', 3, 200000, 'O', 'A',
        '1000', '01');
INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt, coverage_nm, form_cd,
                       mandatory_form_fg, sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd,
                       default_deduct_val, deduct_kind_cd, rate_modify_allowed,
                       base_rate_pct, min_premium_amt, base_rate_limit_amt, declined_fg)
VALUES ('CHN001', 'PRP02', '01', 1, 1, '2000-01-01T00:00:00.000', 'All Risks', '', 'N', 1, 500000, 'M', 'A', '1000',
        '01', 'A', 0.2, 100, 5000000, 'N'),
       ('CHN001', 'PRP02', '01', 2, 1, '2000-01-01T00:00:00.000', 'All Risks', '', 'N', 1, 300000, 'M', 'A', '1000',
        '01', 'A', 0.3, 100, 5000000, 'N'),
       ('CHN001', 'PRP02', '01', 3, 1, '2000-01-01T00:00:00.000', 'Transit', '', 'N', 1, 200000, 'M', 'A', '1000',
        '01', 'A', 0.25, 100, 5000000, 'N');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000285', '1', 'CHN001', NULL, 0, '000000', 0, 'PRP02', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000285', '1', 0, 0, '000000', 'NS', 'PRP02');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000285', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000285', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Tianjin distribution centre', 1000000, 2000000, NULL, NULL),
       ('W900000285', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Contents', NULL, NULL, NULL, NULL),
       ('W900000285', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Scheduled Equipment', 500000, NULL, NULL, '1000'),
       ('W900000285', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'All Risks', 500000, NULL, NULL, '1000'),
       ('W900000285', '1', 1, 1, 2, 0, 1, 2, 0, 'R', 'Fine Art', 300000, NULL, NULL, '1000'),
       ('W900000285', '1', 1, 1, 2, 2, 1, 2, 1, 'C', 'All Risks', 300000, NULL, NULL, '1000'),
       ('W900000285', '1', 1, 1, 3, 0, 1, 3, 0, 'R', 'Inland Float', 200000, NULL, NULL, '1000'),
       ('W900000285', '1', 1, 1, 3, 3, 1, 3, 1, 'C', 'Transit', 200000, NULL, NULL, '1000');
INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, certificate_no, renewal_cert_no, endorsement_no, loc_nm,
                      addr_line_1, city_nm, country_nm, country_cd, app_mode_cd, policy_iss_off_cd, ref_group_cd,
                      key_loc_fg, industry_cd)
VALUES ('W900000285', '1', 1, 1, 0, '000000', 0, 'Tianjin distribution centre', '8 Binhai Road', 'Tianjin', 'China',
        'CN', 'NS', '001', 'CHN001', 'Y', '4225');
INSERT INTO tpprptyw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                      sect_cd, sect_no, risk_cd, risk_no, cov_cd, cov_no, app_mode, ref_group_cd, risk_desc_txt)
VALUES ('W900000285', '1', '001', 0, '000000', 0, 1, 1, 1, 0, 0, 0, 0, 'NS', 'CHN001', NULL),
       ('W900000285', '1', '001', 0, '000000', 0, 1, 1, 1, 1, 1, 0, 0, 'NS', 'CHN001', NULL),
       ('W900000285', '1', '001', 0, '000000', 0, 1, 1, 1, 2, 2, 0, 0, 'NS', 'CHN001',
        'Two ink paintings of the Qing period, kept in the strong room'),
       ('W900000285', '1', '001', 0, '000000', 0, 1, 1, 1, 3, 3, 0, 0, 'NS', 'CHN001', NULL);
INSERT INTO tpolscdw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                      sect_no, risk_no, cov_no, cov_cd, item_no, item_desc, item_value_amt, deductible_amt, change_fg,
                      app_mode, userid_cd)
VALUES ('W900000285', '1', '001', 0, '000000', 0, 1, 1, 1, 0, 0, 1, 'Forklift truck', 120000, 2000, NULL, 'NS', 'demo'),
       ('W900000285', '1', '001', 0, '000000', 0, 1, 1, 1, 0, 0, 2, 'Pallet racking', 85000, 1000, NULL, 'NS', 'demo');
INSERT INTO tptrnsitw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                       sect_no, risk_no, cov_no, text_id, seq_no, transit_txt, transit_detail_txt, ref_group_cd,
                       src_sys_id, userid_cd, app_mode)
VALUES ('W900000285', '1', '001', 0, '000000', 0, 1, 1, 3, 0, 28501, 0, 'Tianjin to Beijing', 'By road, own trucks',
        'CHN001', '2', 'demo', 'NS');
INSERT INTO ttext (text_type_cd, policy_iss_off_cd, ref_group_cd, text_id, line_no, user_id, text_dt, text_desc)
VALUES ('C', '001', 'CHN001', 28501, 1, 'demo', '2026-11-20T00:00:00.000', 'Finished goods to the Beijing store');
